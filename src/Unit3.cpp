#include "Unit3.h"

#include "definition_font.h"
#include "named_control.h"
#include "topic_catalogue.h"
#include "viewer_find.h"

#include <QKeyEvent>
#include <QShortcut>

#include <algorithm>

TForm3::TForm3(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
    m_definedFont = DefinitionFont::designedFont(this);
    m_textPoints = m_definedFont.pointSize();
    createWindow();
    m_find = new ViewerFind(this);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, &TForm3::openFind);

    for (TMemo *memo : findChildren<TMemo *>(Qt::FindDirectChildrenOnly)) {
        connect(memo, &TMemo::zoomRequested, this,
                [this](int steps) { setTextPoints(m_textPoints + steps); });
        connect(memo, &TMemo::zoomResetRequested, this, [this] { setTextPoints(m_definedFont.pointSize()); });
    }
}

TMemo *TForm3::pane(QLatin1StringView key) const
{
    return namedControl<TMemo>(this, key, Qt::FindDirectChildrenOnly);
}

TMemo *TForm3::shownPane() const
{
    TMemo *shown = nullptr;
    // Were two visible, the one created later would lie on top.
    for (TMemo *memo : findChildren<TMemo *>(Qt::FindDirectChildrenOnly)) {
        if (!memo->isHidden())
            shown = memo;
    }
    return shown;
}

void TForm3::showArticle(QLatin1StringView paneKey)
{
    showForm();
    for (QLatin1StringView key : TopicCatalogue::paneSwitchOrder())
        pane(key)->setVisible(key == paneKey);
    m_find->paneShown();
}

void TForm3::openFind()
{
    showForm();
    m_find->open();
}

// Esc closes the find bar before it closes the window.
void TForm3::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_find->isOpen()) {
        m_find->close();
        return;
    }
    TForm::keyPressEvent(event);
}

void TForm3::setTextPoints(int points)
{
    points = std::clamp(points, m_definedFont.pointSize(), largestTextPoints);
    if (points == m_textPoints)
        return;
    m_textPoints = points;
    QFont designed(m_definedFont);
    designed.setPointSize(points);
    const QFont font = DefinitionFont::resolve(designed);
    for (TMemo *memo : findChildren<TMemo *>(Qt::FindDirectChildrenOnly))
        memo->setTextFont(font);
}
