#include "HomeScreenLayout.h"

static void add(QVector<HomeScreenLayout::Assignment> &out, const char *control, HomeScreenLayout::Property property,
                int twips)
{
    const bool size = property == HomeScreenLayout::Width || property == HomeScreenLayout::Height;
    if (size && twips < 0)
        return;
    out.append({QString::fromLatin1(control), property, twips});
}

QVector<HomeScreenLayout::Assignment> HomeScreenLayout::header(int w, bool panelShown)
{
    QVector<Assignment> out;
    if (panelShown) {
        add(out, "MSFlexGrid2", Width, w - 7900);
        add(out, "Label1", Left, w - 9300);
        add(out, "Text1", Left, w - 10800);
        add(out, "Label2", Left, w - 12400);
        add(out, "Text2", Width, w - 13200);
        add(out, "Label6", Left, w - 9100);
        add(out, "Text6", Left, w - 10700);
        add(out, "Label7", Left, w - 11500);
        add(out, "Text7", Left, w - 13100);
    } else {
        add(out, "MSFlexGrid2", Width, w - 600);
        add(out, "Label1", Left, w - 3800);
        add(out, "Text1", Left, w - 5400);
        add(out, "Label2", Left, w - 7200);
        add(out, "Text2", Width, w - 8000);
        add(out, "Label6", Left, w - 3800);
        add(out, "Text6", Left, w - 5500);
        add(out, "Label7", Left, w - 6400);
        add(out, "Text7", Left, w - 8100);
    }
    return out;
}

QVector<HomeScreenLayout::Assignment> HomeScreenLayout::resize(int w, int h, bool panelShown)
{
    QVector<Assignment> out;
    add(out, "Frame1", Left, w - 7600);
    add(out, "Frame1", Height, h - 2300);
    add(out, "Frame3", Left, w - 7600);
    add(out, "Frame3", Top, h - 2200);
    add(out, "MSFlexGrid1", Height, h - 3700);
    add(out, "MSFlexGrid2", Height, h - 3500);
    add(out, "Frame2", Top, h - 2100);
    out += header(w, panelShown);
    if (panelShown)
        add(out, "Image5", Left, w - 800);
    return out;
}
