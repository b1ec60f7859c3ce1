import QtQuick
import "styl.js" as Styl

// The on-screen keypad: digits 1 … 9 and 0 in two rows and a tall delete
// key on the right, for every exercise whose answer is typed in digits.
Item {
    id: panel
    width: 5 * bok + 4 * odstep + odstep + szerokoscUsun
    height: 2 * bok + odstep

    property string tekstUsun: "Usuń"
    property int bok: 66
    property int odstep: 12
    property int szerokoscUsun: 130

    signal cyfra(int cyfra)
    signal usun()

    Grid {
        columns: 5
        spacing: panel.odstep
        Repeater {
            model: [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]
            Przycisk {
                required property int modelData
                objectName: "klawisz" + modelData
                width: panel.bok
                height: panel.bok
                tekst: String(modelData)
                rozmiarPisma: 30
                kolorPisma: Styl.atrament
                onKlikniety: panel.cyfra(modelData)
            }
        }
    }

    Przycisk {
        objectName: "klawiszUsun"
        x: 5 * panel.bok + 5 * panel.odstep
        width: panel.szerokoscUsun
        height: panel.height
        tekst: "⌫\n" + panel.tekstUsun
        rozmiarPisma: 22
        kolorPisma: Styl.zle
        onKlikniety: panel.usun()
    }
}
