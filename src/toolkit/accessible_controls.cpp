#include "accessible_controls.h"

#include "tgrlink.h"
#include "timage.h"

#include <QAccessibleWidget>

namespace {

// A control that a click works, described by its role and named by its words.
class ClickableControl : public QAccessibleWidget
{
public:
    ClickableControl(QWidget *control, QAccessible::Role role, std::function<QString()> name,
                     std::function<void()> click)
        : QAccessibleWidget(control, role)
        , m_name(std::move(name))
        , m_click(std::move(click))
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return m_name();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            m_click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    std::function<QString()> m_name;
    std::function<void()> m_click;
};

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (className == QLatin1String("TImage")) {
        auto *picture = static_cast<TImage *>(object);
        if (!picture->isClickable())
            return nullptr;
        return new ClickableControl(
            picture, QAccessible::Button, [picture] { return picture->Caption(); },
            [picture] { picture->click(); });
    }
    if (className == QLatin1String("TLabel") || className == QLatin1String("TGrlink")) {
        auto *label = static_cast<TLabel *>(object);
        if (!label->isClickable())
            return nullptr;
        return new ClickableControl(
            label, QAccessible::Link, [label] { return label->text(); }, [label] { label->click(); });
    }
    return nullptr;
}

} // namespace

namespace AccessibleControls {

void install()
{
    QAccessible::installFactory(&describe);
}

} // namespace AccessibleControls
