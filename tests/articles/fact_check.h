#pragma once

#include "l2j_reference.h"

#include <QList>
#include <QString>
#include <QStringList>

// A fact of an article that the server code of the chronicles it is written for does not bear out.
struct FactProblem
{
    int line = 0; // counted from 1
    QString fact; // "GMAccessLevel in server.properties", "//loc", "weapon.duration", "NPC 30001"
    QString reference; // what the snapshots say instead: "c4,c5a,c5b,il: GMAccess.properties"
};

// Finds the server facts an article states (configuration keys and the .properties files it puts
// them in, admin commands, the tables and columns of its SQL, NPC identifiers) and checks each
// against the snapshots of `chronicles`. A fact that holds in only part of them, or only in other
// ones, passes where the paragraph that states it names a chronicle in which it holds.
QList<FactProblem> factProblems(const QStringList &lines, const QStringList &chronicles,
                                const L2jReference &reference);
