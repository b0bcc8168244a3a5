#include "Unit3.h"

#include "named_control.h"

TForm3::TForm3(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
    createWindow();
}

TMemo *TForm3::pane(QLatin1StringView key) const
{
    return namedControl<TMemo>(this, key, Qt::FindDirectChildrenOnly);
}
