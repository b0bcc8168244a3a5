#pragma once

#include <QString>
#include <QStringList>

// The wording of find's result line, kept with the window's other texts. The patterns take the
// same numbers in every language; only the words around them differ.
struct FindResultTexts
{
    QString notFound; // nothing anywhere
    QString position; // %1 the current match, %2 the matches in this article
    QString alsoElsewhere; // %1 the position, %2 how many other articles, %3 the noun for that number
    QString onlyElsewhere; // %1 how many articles, %2 the noun for that number
    QStringList articleForms; // the noun after one, after a few (2 to 4) and after many
};

// Which of three forms a Russian noun takes after the number n: 0 after 1, 21, 31, ... (not 11);
// 1 after 2 to 4, 22 to 24, ... (not 12 to 14); 2 after every other number.
int russianCountForm(int n);

// The result line for the match `current` (from 1) of `here` in the shown article, with
// `elsewhere` other articles holding matches.
QString findResultText(const FindResultTexts &texts, int current, int here, int elsewhere);
