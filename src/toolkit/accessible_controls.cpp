#include "accessible_controls.h"

#include "tform.h"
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

// A window, named by its definition's caption, whose controls a reader meets in tab order first,
// then the others in the order of their creation.
class FormDescription : public QAccessibleWidget
{
public:
    explicit FormDescription(TForm *form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return form()->caption();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return int(controls().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> all = controls();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all.at(index))
                                                : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(controls().indexOf(child->object())) : -1;
    }

private:
    TForm *form() const { return static_cast<TForm *>(widget()); }

    QList<QWidget *> controls() const
    {
        QList<QWidget *> ordered;
        for (const QString &name : form()->TabStops()) {
            if (auto *control = form()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
                ordered.append(control);
        }
        for (QWidget *control : form()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && !ordered.contains(control))
                ordered.append(control);
        }
        return ordered;
    }
};

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (auto *form = qobject_cast<TForm *>(object))
        return new FormDescription(form);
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
