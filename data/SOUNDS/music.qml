import QtQuick

// The music started with the program: it begins when the program plays it.
MusicPlayer {
    czekaNaPlay: true
}
