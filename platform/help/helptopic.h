// The page of the help file the HTML Help viewer is asked to show on Windows.
#pragma once

#include <QString>

// The file's introduction page, as the viewer addresses it: "<file>::/Introduction.htm", with
// the file's name in the system's separators.
QString HelpTopicAddress(const QString &chmFile);
