.pragma library

// Shared by every user of the script within one engine, until it is reloaded.
var wywolania = 0;

function kolejne() {
    wywolania += 1;
    return wywolania;
}
