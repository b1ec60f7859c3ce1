import QtQuick

// The music restarted from the options dialog, which never plays the movie:
// it begins at startuj.
MusicPlayer {
    czekaNaPlay: false
}
