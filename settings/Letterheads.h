#pragma once

#include <QString>

// The three letterhead pictures of the data folder, which every printed
// report carries across the top of its page.
namespace Letterheads {

enum Place { Left, Centre, Right };

// <dataFolder>/ig011.dll (left), ig101.dll (centre) or ig110.dll (right).
QString FileFor(const QString &dataFolder, Place place);

// What the letterhead picker offers: pictures first, then every file.
QString PickerFilter();
// Where the picker opens: the user's pictures folder, else the home folder.
QString PickerFolder();

// Whether the file can be read as a picture, whatever its extension.
bool IsPicture(const QString &path);

// Replaces the letterhead with a byte copy of `source`. The copy goes to a
// side file that is renamed over the old one, so a copy that fails keeps
// the earlier letterhead. Choosing the stored letterhead itself keeps it.
bool Replace(const QString &source, const QString &target);

} // namespace Letterheads
