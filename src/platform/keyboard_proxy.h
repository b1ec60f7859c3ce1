#pragma once

#include <QLineEdit>
#include <QPointer>

class MovieHost;

// The hidden edit `edPatencik` that holds the keyboard focus for a window
// showing a movie: it lies far outside the window (a hidden widget could not
// take the focus) and hands every key press and release to the movie
// instead of taking it itself.
class KeyboardProxy : public QLineEdit
{
    Q_OBJECT

public:
    KeyboardProxy(MovieHost *host, QWidget *parent);

protected:
    bool event(QEvent *event) override;

private:
    QPointer<MovieHost> m_host;
};
