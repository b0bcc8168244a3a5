#include "accessible_controls.h"

#include "tgrlink.h"
#include "timage.h"

#include <QAccessibleWidget>

#include <functional>

namespace {

// A control that may work on a click, named by its words. Qt asks for the description as the
// control is built, before its window binds its click, so whether it can be clicked is asked
// each time rather than decided once.
class ControlDescription : public QAccessibleWidget
{
public:
    struct Kind
    {
        QAccessible::Role clickable;
        QAccessible::Role plain;
    };

    ControlDescription(QWidget *control, Kind kind, std::function<QString()> name,
                       std::function<bool()> isClickable, std::function<void()> click)
        : QAccessibleWidget(control)
        , m_kind(kind)
        , m_name(std::move(name))
        , m_isClickable(std::move(isClickable))
        , m_click(std::move(click))
    {
    }

    QAccessible::Role role() const override { return m_isClickable() ? m_kind.clickable : m_kind.plain; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return m_name();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (m_isClickable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && m_isClickable())
            m_click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Kind m_kind;
    std::function<QString()> m_name;
    std::function<bool()> m_isClickable;
    std::function<void()> m_click;
};

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (className == QLatin1String("TImage")) {
        auto *picture = static_cast<TImage *>(object);
        return new ControlDescription(
            picture, {QAccessible::Button, QAccessible::Graphic}, [picture] { return picture->Caption(); },
            [picture] { return picture->isClickable(); }, [picture] { picture->click(); });
    }
    if (className == QLatin1String("TLabel") || className == QLatin1String("TGrlink")) {
        auto *label = static_cast<TLabel *>(object);
        return new ControlDescription(
            label, {QAccessible::Link, QAccessible::StaticText}, [label] { return label->text(); },
            [label] { return label->isClickable(); }, [label] { label->click(); });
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
