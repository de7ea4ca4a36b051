// Where the icon and the photo are found at run time.
#pragma once

#include <QString>

// Full path of a resource file; never checks that the file exists.
QString resource_path(const QString& name);

// The directory resource_path() uses for a program living in `executable_dir`:
// <prefix>/share/orvanti when the program is installed as <prefix>/bin/orvanti
// and that directory exists, else `executable_dir` itself.
QString resource_dir_for(const QString& executable_dir);
