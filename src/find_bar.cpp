#include "find_bar.h"

#include <QKeyEvent>
#include <QPainter>

FindBar::FindBar(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    m_texts = {property("NotFound").toString(), property("Position").toString(),
               property("AlsoElsewhere").toString(), property("OnlyElsewhere").toString(),
               property("ArticleForms").toStringList()};
    setAutoFillBackground(true);
    result->setAttribute(Qt::WA_TransparentForMouseEvents);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &FindBar::queryChanged);
    setResult({}, false);
}

void FindBar::setResult(const QString &text, bool nothingFound)
{
    QPalette pal = result->palette();
    const QPalette &fieldColours = field->palette();
    pal.setColor(QPalette::WindowText,
                 fieldColours.color(nothingFound ? QPalette::Text : QPalette::PlaceholderText));
    result->setPalette(pal);
    result->setText(text);
    placeResult();
}

void FindBar::focusField()
{
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
}

void FindBar::placeResult()
{
    // The result sits at the field's right end, and the typed text stops short of it.
    const int gap = 4;
    const QSize size = result->sizeHint();
    const int width = result->text().isEmpty() ? 0 : size.width();
    result->setGeometry(field->width() - width - gap, (field->height() - size.height()) / 2, width,
                        size.height());
    field->setTextMargins(0, 0, width == 0 ? 0 : width + gap, 0);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != field)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            emit closeRequested();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit stepRequested(key->modifiers() & Qt::ShiftModifier ? CollectionSearch::Direction::Backward
                                                                    : CollectionSearch::Direction::Forward);
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::Resize:
        placeResult();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// A line along the top parts the bar from the article above it.
void FindBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width() - 1, 0);
}
