#pragma once

#include <QString>
#include <QUrl>

// The shell's "open" for addresses the program hands out. Only web addresses are ever opened: a
// bare host name is taken as http://, and anything that is not a web address (a local path, a file:
// or javascript: address, a program) is dropped silently, since handing arbitrary strings to the
// desktop's opener could start programs. An address with a user name before its host, or one that
// names this machine, is dropped too. The target never passes through a command shell.
namespace ShellOpen {

// The web address a target stands for, or an invalid QUrl when it is not one.
QUrl webAddress(const QString &target);

// Returns whether the address was handed to an opener: false for a dropped target, or where the
// desktop has no opener or the shell refuses it.
bool open(const QString &target);

// Qt hands a web address to the desktop's opener (xdg-open) and does not wait for its answer, so an
// opener that fails goes unnoticed. Once this is called, the program starts the opener itself and,
// should it fail, shows the note of a link that could not open its page (LinkFailureTip). Where
// Qt's own handling is exact (Windows), this does nothing. Tests leave it out: their addresses go
// to a recorder, never to a desktop.
void watchDesktopOpener();

} // namespace ShellOpen
