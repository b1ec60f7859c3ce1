#pragma once

#include "desk/page_view.h"

#include <QWebEngineView>

class QWebEngineLoadingInfo;

// The page view on Qt WebEngine. Failed loads show a page of our own in the
// program's look instead of the engine's error page.
class WidokStronyWeb : public QWebEngineView, public WidokStrony
{
public:
    explicit WidokStronyWeb(QWidget *rodzic);
    ~WidokStronyWeb() override;

    QWidget *kontrolka() override { return this; }
    void nawiguj(const QUrl &adres) override;
    void pokazBrakPolaczenia(const QUrl &adres) override;
    QUrl adres() const override { return url(); }
    QString tytul() const override { return title(); }
    void poZaladowaniu(std::function<void(bool strona)> gotowe) override;
    void bezPrawegoPrzycisku() override;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void ladowanie(const QWebEngineLoadingInfo &info);

    QUrl m_adres;
    bool m_stronaZastepcza = false;
    bool m_bezPrawegoPrzycisku = false;
    std::function<void(bool)> m_gotowe;
};
