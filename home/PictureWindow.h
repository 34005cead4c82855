#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;

// The enlarged picture of a statement line's document, Form16: a fixed
// dialog whose one picture fills it, stretched; a click on it closes the
// window, as its close box does.
class PictureWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PictureWindow(const QPixmap &picture, QWidget *parent = nullptr);

    // Shows the picture modally until the user closes it.
    static void ShowPicture(const QPixmap &picture, QWidget *owner);

    QPixmap picture() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *Image1;
};
