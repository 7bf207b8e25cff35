#pragma once

#include <QString>

// Where the program lives and where its pictures are. Both can be pointed elsewhere, so
// that tests never write into the build tree.
namespace Folders {

// The folder that holds the executable, unless overridden.
QString programFolder();
// "Resources" beside the executable's folder (<exe dir>/../Resources), unless overridden.
QString resourcesFolder();

// An empty path restores the default.
void setProgramFolder(const QString& path);
void setResourcesFolder(const QString& path);

} // namespace Folders
