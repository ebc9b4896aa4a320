// Opening the game's help from the program, through the help module.
#pragma once

class QString;
class QWidget;

// Opens the help file of the program at executablePath in the language the windows speak, or
// brings its open help window to the front, as HelpViewer::showHelp does. Without the help
// module, or with one that is damaged, a message owned by `owner` says so. On Windows the
// system's HTML Help viewer shows the file, checked as the help window checks it.
void ShowProgramHelp(QWidget *owner, const QString &executablePath);
