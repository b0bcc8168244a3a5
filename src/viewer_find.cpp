#include "viewer_find.h"

#include "Unit3.h"
#include "find_bar.h"
#include "topic_catalogue.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>

#include <algorithm>

namespace {

const QColor matchBackground(255, 236, 110);
const QColor currentBackground(255, 150, 40);

} // namespace

ViewerFind::ViewerFind(TForm3 *viewer)
    : QObject(viewer)
    , m_viewer(viewer)
    , m_bar(new FindBar(viewer))
    , m_next(new QShortcut(QKeySequence(Qt::Key_F3), viewer))
    , m_previous(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), viewer))
{
    m_bar->hide();
    m_next->setEnabled(false);
    m_previous->setEnabled(false);
    connect(m_next, &QShortcut::activated, this, [this] { step(CollectionSearch::Direction::Forward); });
    connect(m_previous, &QShortcut::activated, this, [this] { step(CollectionSearch::Direction::Backward); });
    connect(m_bar, &FindBar::queryChanged, this, &ViewerFind::search);
    connect(m_bar, &FindBar::stepRequested, this, &ViewerFind::step);
    connect(m_bar, &FindBar::closeRequested, this, &ViewerFind::close);
}

bool ViewerFind::isOpen() const
{
    return !m_bar->isHidden();
}

// The articles in the order of the menu: its pages in turn, each from the top, then those that no
// topic label opens.
void ViewerFind::buildCollection()
{
    for (const Topic &topic : TopicCatalogue::topics()) {
        QString text = m_viewer->pane(topic.pane)->text();
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        m_search.addArticle(topic.pane, text);
        m_paneKeys.push_back(topic.pane);
    }
}

void ViewerFind::open()
{
    // Read once, when find is first asked for; the panes keep their own texts light until shown.
    if (m_search.articleCount() == 0)
        buildCollection();
    if (!isOpen()) {
        QWidget *focus = QApplication::focusWidget();
        m_focusBefore = focus && m_viewer->isAncestorOf(focus) ? focus : nullptr;
        // The text of the last time stays in the field, but nothing is looked for until it changes
        // or the reader asks for the next match.
        m_search.setQuery({});
        // Placed before it shows: the window fits what it shows, and the bar lies within the pane.
        attach(m_viewer->shownPane());
        m_bar->show();
        m_next->setEnabled(true);
        m_previous->setEnabled(true);
        showResult();
    }
    m_bar->focusField();
}

void ViewerFind::close()
{
    if (!isOpen())
        return;
    // The pane has its whole area back before its scroll position is given back.
    if (m_pane)
        m_pane->setBottomInset(0);
    if (m_current < 0)
        restorePane();
    detach();
    m_bar->hide();
    m_next->setEnabled(false);
    m_previous->setEnabled(false);
    if (m_focusBefore && m_focusBefore->isVisible())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    else if (TMemo *pane = m_viewer->shownPane())
        pane->setFocus(Qt::OtherFocusReason);
}

void ViewerFind::paneShown()
{
    if (!isOpen())
        return;
    TMemo *pane = m_viewer->shownPane();
    if (pane == m_pane) {
        placeBar();
        return;
    }
    attach(pane);
    if (m_stepping)
        return;
    if (!m_matches.isEmpty())
        showFirstMatchInSight();
    showResult();
}

void ViewerFind::attach(TMemo *pane)
{
    detach();
    m_pane = pane;
    placeBar();
    if (!pane)
        return;
    m_article = m_search.indexOf(pane->objectName());
    if (m_article >= 0)
        m_matches = m_search.matchesIn(m_article);
    pane->setBottomInset(m_bar->height());
    QScrollBar *scroll = pane->editor()->verticalScrollBar();
    m_paneConnections = {
        connect(scroll, &QScrollBar::valueChanged, this, &ViewerFind::markMatchesInSight),
        connect(scroll, &QScrollBar::rangeChanged, this, &ViewerFind::markMatchesInSight),
    };
    markMatchesInSight();
}

void ViewerFind::detach()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_paneConnections))
        disconnect(connection);
    m_paneConnections.clear();
    if (m_pane) {
        if (m_pane->hasEditor())
            m_pane->editor()->setExtraSelections({});
        m_pane->setBottomInset(0);
    }
    m_pane = nullptr;
    m_article = -1;
    m_matches.clear();
    m_current = -1;
    m_paneRemembered = false;
}

void ViewerFind::placeBar()
{
    const int height = m_bar->sizeHint().height();
    const QRect area = m_pane ? m_pane->geometry() : m_viewer->rect();
    m_bar->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    m_bar->raise();
}

void ViewerFind::search()
{
    m_search.setQuery(m_bar->query());
    m_matches = m_article >= 0 ? m_search.matchesIn(m_article) : QList<qsizetype>();
    if (m_matches.isEmpty()) {
        // The view stays where the last match took it; only the caret and selection go back, and
        // the rest follows when the bar closes with nothing found.
        m_current = -1;
        restoreSelection();
        markMatchesInSight();
    } else {
        showFirstMatchInSight();
    }
    showResult();
}

void ViewerFind::step(CollectionSearch::Direction direction)
{
    if (!m_search.hasQuery()) {
        // The text kept from the last time is looked for again, from the caret on.
        if (m_bar->query().isEmpty())
            return;
        m_search.setQuery(m_bar->query());
        m_matches = m_article >= 0 ? m_search.matchesIn(m_article) : QList<qsizetype>();
        m_current = -1;
    }
    const bool forward = direction == CollectionSearch::Direction::Forward;
    const int next = m_current < 0 ? matchBesideCaret(direction) : m_current + (forward ? 1 : -1);
    if (next >= 0 && next < m_matches.size()) {
        selectMatch(next);
    } else {
        const int article = m_search.nextArticleWithMatch(m_article, direction);
        if (article < 0) {
            showResult();
            return;
        }
        if (article != m_article) {
            m_stepping = true;
            m_viewer->showArticle(m_paneKeys[std::size_t(article)]);
            m_stepping = false;
        }
        selectMatch(forward ? 0 : int(m_matches.size()) - 1);
    }
    showResult();
}

// The first match after the caret, or the last one before it; -1 if there is none that way.
int ViewerFind::matchBesideCaret(CollectionSearch::Direction direction) const
{
    if (!m_pane)
        return -1;
    const QTextCursor caret = m_pane->editor()->textCursor();
    if (direction == CollectionSearch::Direction::Forward) {
        const qsizetype from = caret.hasSelection() ? caret.selectionStart() + 1 : caret.position();
        const auto at = std::lower_bound(m_matches.cbegin(), m_matches.cend(), from);
        return at == m_matches.cend() ? -1 : int(at - m_matches.cbegin());
    }
    const auto at = std::lower_bound(m_matches.cbegin(), m_matches.cend(), caret.selectionStart());
    return int(at - m_matches.cbegin()) - 1;
}

void ViewerFind::showFirstMatchInSight()
{
    const int from = m_paneRemembered ? m_paneBefore.top : topInSight();
    const auto at = std::lower_bound(m_matches.cbegin(), m_matches.cend(), from);
    selectMatch(at == m_matches.cend() ? 0 : int(at - m_matches.cbegin()));
}

int ViewerFind::topInSight() const
{
    return m_pane ? m_pane->editor()->cursorForPosition(QPoint(0, 0)).position() : 0;
}

// Where the last line in sight ends, counting the whole of its paragraph.
int ViewerFind::bottomInSight() const
{
    if (!m_pane)
        return 0;
    const QPlainTextEdit *editor = m_pane->editor();
    const QPoint corner = editor->viewport()->rect().bottomRight();
    const QTextBlock block = editor->document()->findBlock(editor->cursorForPosition(corner).position());
    return block.position() + block.length();
}

void ViewerFind::selectMatch(int index)
{
    if (!m_pane || index < 0 || index >= m_matches.size())
        return;
    rememberPane();
    m_current = index;
    QPlainTextEdit *editor = m_pane->editor();
    QTextCursor cursor(editor->document());
    const qsizetype start = m_matches[index];
    const qsizetype end = start + m_search.queryLength();
    const bool inSight = start >= topInSight() && end <= bottomInSight();
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    // The box ends above the bar, so scrolling the match into the box keeps it clear of the bar. A
    // match from out of sight comes to the middle, where the lines around it show too.
    editor->setTextCursor(cursor);
    if (!inSight)
        editor->centerCursor();
    markMatchesInSight();
}

void ViewerFind::rememberPane()
{
    if (m_paneRemembered || !m_pane)
        return;
    QPlainTextEdit *editor = m_pane->editor();
    const QTextCursor cursor = editor->textCursor();
    m_paneBefore = {cursor.anchor(), cursor.position(), editor->verticalScrollBar()->value(), topInSight()};
    m_paneRemembered = true;
}

void ViewerFind::restoreSelection()
{
    if (!m_paneRemembered || !m_pane)
        return;
    QPlainTextEdit *editor = m_pane->editor();
    const int scroll = editor->verticalScrollBar()->value();
    QTextCursor cursor(editor->document());
    cursor.setPosition(m_paneBefore.anchor);
    cursor.setPosition(m_paneBefore.position, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    editor->verticalScrollBar()->setValue(scroll);
}

void ViewerFind::restorePane()
{
    if (!m_paneRemembered || !m_pane)
        return;
    restoreSelection();
    m_pane->editor()->verticalScrollBar()->setValue(m_paneBefore.scroll);
    m_paneRemembered = false;
}

// Only the matches in sight are marked, and again whenever the view moves: an article can hold
// thousands, and marking them all would lay out the whole text on every keystroke.
void ViewerFind::markMatchesInSight()
{
    if (!m_pane || !m_pane->hasEditor())
        return;
    QPlainTextEdit *editor = m_pane->editor();
    QList<QTextEdit::ExtraSelection> marks;
    if (!m_matches.isEmpty()) {
        const qsizetype length = m_search.queryLength();
        const int top = topInSight();
        const int bottom = bottomInSight();
        for (auto at = std::lower_bound(m_matches.cbegin(), m_matches.cend(), top - length);
             at != m_matches.cend() && *at < bottom; ++at) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(editor->document());
            mark.cursor.setPosition(int(*at));
            mark.cursor.setPosition(int(*at + length), QTextCursor::KeepAnchor);
            const bool current = at - m_matches.cbegin() == m_current;
            mark.format.setBackground(current ? currentBackground : matchBackground);
            marks.append(mark);
        }
    }
    editor->setExtraSelections(marks);
}

void ViewerFind::showResult()
{
    if (!m_search.hasQuery()) {
        m_bar->setResult({}, false);
        return;
    }
    const int here = int(m_matches.size());
    const int elsewhere = m_search.articlesWithMatches() - (here > 0 ? 1 : 0);
    m_bar->setResult(findResultText(m_bar->resultTexts(), m_current + 1, here, elsewhere),
                     here == 0 && elsewhere == 0);
}
