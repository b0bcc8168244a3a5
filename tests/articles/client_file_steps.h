#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A place where an article tells the client's encrypted files in a way the other articles do not.
struct ClientFileFault
{
    int line = 0; // counted from 0
    QString what;
};

// Every l2encdec command line in one form: "-d <file> <decrypted file>" to decrypt and
// "-e <version> <decrypted file> <file>" to encrypt back. And since l2encdec does not hold the
// original key of version 413, a step that encrypts a file back as 413 says close by that only a
// client with a patched engine.dll reads it.
QList<ClientFileFault> clientFileFaults(const QStringList &lines);
