#pragma once

#include <QString>

// Questions, messages and the progress window are asked for by every layer
// but drawn by the application shell; logic talks to this port, and tests
// give it a scripted fake.

// Which window a message is centred over.
enum class Wlasciciel { Brak, Glowne, Biurko };

// Button sets of the program's dialog: flags that may be combined.
namespace Przyciski {
constexpr quint16 Tak = 1;
constexpr quint16 Nie = 2;
constexpr quint16 Ok = 4;
constexpr quint16 Anuluj = 8;
constexpr quint16 Pytanie = Tak | Nie;
} // namespace Przyciski

// Answers: a question counts as "yes" only when the answer is OdpowiedzTak.
constexpr int OdpowiedzBrak = -1;
constexpr int OdpowiedzTak = 0;
constexpr int OdpowiedzNie = 1;
constexpr int OdpowiedzOk = 2;
constexpr int OdpowiedzAnuluj = 3;

// The text sizes of the program's messages: the usual one, and the small one
// of the long texts of start-up.
inline constexpr int kTekstZwykly = 10;
inline constexpr int kTekstDrobny = 8;

class DialogPort
{
public:
    virtual ~DialogPort() = default;

    // Shows the text with the given buttons and returns the answer.
    virtual int PokazKomunikat(const QString &tekst, quint16 przyciski, Wlasciciel wlasciciel,
                               int rozmiarTekstu) = 0;

    // The progress window of long steps: shown without being modal, moved
    // from 0 to 100 while the caller works, then closed.
    virtual void pokazPostep(bool zAnulowaniem, const QString &tekst, bool biegnacy) = 0;
    virtual void ustawPostep(int procent) = 0;
    virtual void zamknijPostep() = 0;
};

// For programs with nobody at the screen (benchmarks, build tools): every
// message is answered "yes" and no progress is shown.
class SilentDialogPort : public DialogPort
{
public:
    int PokazKomunikat(const QString &, quint16, Wlasciciel, int) override { return OdpowiedzTak; }
    void pokazPostep(bool, const QString &, bool) override {}
    void ustawPostep(int) override {}
    void zamknijPostep() override {}
};
