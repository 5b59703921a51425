// SPDX-License-Identifier: MIT
// An icon read from its file the first time it is painted, not when it is made.
#pragma once

#include <QIcon>
#include <QString>

// QIcon(path) decodes the picture at once. The buttons of a page that is not
// shown yet need only the icon's size hint until the page is painted.
QIcon fileIcon(const QString &path);
