#pragma once

#include "app_state.h"

#include <QWidget>

#include <memory>

class OknaDialogowe;
class PanelTesty;
class SingleInstance;
class TfrmPictures;
class TfrmPicturesPA;

// The main window: lies behind the desk, fills the screen with the
// backdrop, and owns the application's state and everything that lasts for
// the whole run. Creating it runs the start-up; `PoUtworzeniu` runs the
// steps that need the registered main window.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmMain(const QStringList &argumenty);
    ~TfrmMain() override;

    // The start-up steps once the window exists and is shown. False when
    // another copy runs from the same folder: the caller then ends.
    bool PoUtworzeniu();

    StanAplikacji &stan() { return m_stan; }
    const TfrmPictures &obrazki() const { return *m_obrazki; }
    OknaDialogowe &dialogi() { return *m_dialogi; }
    PanelTesty *panelTesty() const { return m_panelTesty; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate(const QStringList &argumenty);
    void FormShow();
    void FormActivate();
    bool FormCloseQuery();

    void UstawFoldery(const QStringList &argumenty);
    void PrzeniesDaneProfili();
    void UtworzKatalogCwiczen();
    bool CzyJuzUruchomiony();

    StanAplikacji m_stan;
    std::unique_ptr<TfrmPicturesPA> m_obrazkiEdycji;
    std::unique_ptr<TfrmPictures> m_obrazki;
    std::unique_ptr<OknaDialogowe> m_dialogi;
    std::unique_ptr<SingleInstance> m_instancja;
    PanelTesty *m_panelTesty = nullptr;
    bool m_pokazane = false;
};
