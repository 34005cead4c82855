#pragma once

#include <QMargins>
#include <QRect>
#include <QShowEvent>
#include <QSize>

class QScreen;
class QWidget;

// A window opens on its owner's screen and stays inside the room that
// screen leaves free of panels, its title bar and borders included.
QScreen *ScreenFor(const QWidget *window, const QWidget *owner = nullptr);
// The title bar and borders the window system puts around the window: its
// own once shown, else those of its owner's window, else a guess.
QMargins WindowFrameOf(const QWidget *window, const QWidget *owner = nullptr);
// The largest size the window may take on that screen, frame left out.
QSize RoomFor(const QWidget *window, const QWidget *owner = nullptr);
// No larger than the room (a fixed size stays as it is), centred on the
// owner's window, or on the screen without one, and moved inside.
void FitInScreen(QWidget *window, const QWidget *owner = nullptr);

// One of Qt's dialogs fitted once it knows its size, which some of them
// (the message box) settle only as they show, before they reach the screen.
template <typename Dialog>
class ScreenFitted : public Dialog
{
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent *event) override
    {
        Dialog::showEvent(event);
        if (!event->spontaneous())
            FitInScreen(this, this->parentWidget());
    }
};
