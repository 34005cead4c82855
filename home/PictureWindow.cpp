#include "PictureWindow.h"

#include "WindowLook.h"

#include <QEvent>
#include <QLabel>

PictureWindow::PictureWindow(const QPixmap &picture, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form16"));
    PrepareWindow(this, QStringLiteral("صورة"));
    setFixedSize(TwipsToPixels(8430, this), TwipsToPixels(9735, this));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(picture);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    // Placed from the left whatever the reading direction: the picture fills the window.
    Image1->setGeometry(0, 0, TwipsToPixels(8415, this), TwipsToPixels(9735, this));

    CentreOnScreen(this);
}

void PictureWindow::ShowPicture(const QPixmap &picture, QWidget *owner)
{
    PictureWindow window(picture, owner);
    window.exec();
}

QPixmap PictureWindow::picture() const
{
    return Image1->pixmap();
}

bool PictureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
