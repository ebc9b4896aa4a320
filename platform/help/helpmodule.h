// The help module: the help window and chmlib in a library the program loads on demand.
#pragma once

class QString;
class QWidget;

inline constexpr auto HelpModuleFile = "quorbel-help";
inline constexpr auto HelpModuleEntry = "QuorbelShowHelp";

// The module's one function: HelpViewer::showHelp on the help file of the given program in the
// given language, the English one standing in for it when it is missing or damaged.
using ShowHelpFunction = void (*)(QWidget *owner, const QString &executablePath, const QString &language);
