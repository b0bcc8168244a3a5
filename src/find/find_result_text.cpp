#include "find_result_text.h"

int russianCountForm(int n)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    if (last == 1 && lastTwo != 11)
        return 0;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return 1;
    return 2;
}

QString findResultText(const FindResultTexts &texts, int current, int here, int elsewhere)
{
    const QString others = QString::number(elsewhere);
    const QString noun = texts.articleForms.value(russianCountForm(elsewhere));
    if (here == 0 && elsewhere == 0)
        return texts.notFound;
    if (here == 0)
        return texts.onlyElsewhere.arg(others, noun);
    const QString position = texts.position.arg(QString::number(current), QString::number(here));
    if (elsewhere == 0)
        return position;
    return texts.alsoElsewhere.arg(position, others, noun);
}
