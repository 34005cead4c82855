#pragma once

#include <QString>
#include <QVector>

// Where the home screen's controls go when the window takes a new size, in
// twips, for the panel shown or hidden. W and H are the window's width and height.
class HomeScreenLayout
{
public:
    enum Property { Left, Top, Width, Height };
    struct Assignment
    {
        QString control;   // objectName
        Property property;
        int twips;
    };

    // Everything a resize sets, in order. Widths and heights below zero are
    // left out: the control keeps its size.
    static QVector<Assignment> resize(int w, int h, bool panelShown);
    // The header's places for one panel state (what hiding or showing the panel applies).
    static QVector<Assignment> header(int w, bool panelShown);
};
