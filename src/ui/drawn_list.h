#pragma once

#include <QList>
#include <QListWidget>
#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>

// The desk's list of players or of exercises, drawn by the program: blue
// names on a tiled picture, no frame, no scroll bars, and the selected line
// white with a green double underline. The player list puts each player's
// mode icon before the name; its owner adds the names in the order to show.
// It shows whole lines only; having no scroll bars, it marks in the strip
// left below them, with small arrows, that more lines lie above or below.
class ListaRysowana : public QListWidget
{
    Q_OBJECT

public:
    enum class Rodzaj { Gracze, Cwiczenia };

    // A player's mode text by name: "1" simplified, anything else standard;
    // no value draws no icon. Given by the desk, which knows the profiles.
    using TrybGracza = std::function<std::optional<QString>(const QString &nazwa)>;

    static constexpr int kWysokoscPozycji = 19;
    static constexpr int kWysokoscIkony = 14;
    static constexpr int kWciecieGracza = 25;
    // The player list's arrow buttons stand over the right end of its lines.
    static constexpr int kMiejsceStrzalek = 24;

    explicit ListaRysowana(Rodzaj rodzaj, QWidget *rodzic = nullptr);

    Rodzaj rodzaj() const { return m_rodzaj; }

    // The picture tiled behind the items: at once, or made when the list
    // is first shown (a picture cut from a large one need not be loaded
    // before anybody sees the list).
    void ustawTlo(const QPixmap &kafelek);
    void ustawTlo(std::function<QPixmap()> kafelek);
    // The image list of the skin store: 0 standard, 1 simplified.
    void ustawIkonyTrybow(const QList<QPixmap> &ikony);
    void ustawTrybGracza(TrybGracza trybGracza);

    // The icon drawn before a name, or a null picture for none.
    QPixmap ikonaDla(const QString &nazwa) const;

Q_SIGNALS:
    // The list's click handling is due: a click, a key that moved the
    // selection, or a move by WybierzNastepny / WybierzPoprzedni.
    void klikniety();
    void dwukrotnieKlikniety();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void polozOdlozoneTlo();

    Rodzaj m_rodzaj;
    QList<QPixmap> m_ikony;
    TrybGracza m_trybGracza;
    std::function<QPixmap()> m_tloPrzyPokazaniu;
    QWidget *m_pasekStrzalek;
};

// Move the selection one line down or up, wrapping round at the ends, and run
// the list's click handling. An empty list is left alone: not handled.
bool WybierzNastepny(ListaRysowana *lista);
bool WybierzPoprzedni(ListaRysowana *lista);
