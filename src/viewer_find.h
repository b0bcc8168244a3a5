#pragma once

#include "collection_search.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <vector>

class FindBar;
class QShortcut;
class TForm3;
class TMemo;

// Find across every article of the viewer, as the reader types. The bar lies along the bottom of
// the shown pane, which keeps that strip free, so no text and no match is ever under it. Every
// match in sight is marked and the current one is selected; stepping past the last match of the
// article opens the next article that has one, in the menu's order, as its topic would.
//
// Find leaves no trace where it found nothing: a pane is given back its caret and selection as they
// were before find first moved them whenever the text no longer matches there, and its scroll
// position too when the bar closes so. Once a match is current, closing the bar leaves the article
// at that match, selected.
class ViewerFind : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewerFind)

public:
    explicit ViewerFind(TForm3 *viewer);

    void open();
    void close();
    bool isOpen() const;
    FindBar *bar() const { return m_bar; }

    // The viewer has shown another pane, by a topic or by find's own step.
    void paneShown();

private:
    struct PaneState
    {
        int anchor = 0;
        int position = 0;
        int scroll = 0;
        int top = 0; // where the first line in sight began
    };

    void buildCollection();
    void search();
    void step(CollectionSearch::Direction direction);
    void selectMatch(int index);
    void showFirstMatchInSight();
    int matchBesideCaret(CollectionSearch::Direction direction) const;
    void rememberPane();
    void restoreSelection();
    void restorePane();
    void attach(TMemo *pane);
    void detach();
    void placeBar();
    void markMatchesInSight();
    void showResult();
    int topInSight() const;
    int bottomInSight() const;

    TForm3 *m_viewer;
    FindBar *m_bar;
    QShortcut *m_next;
    QShortcut *m_previous;
    CollectionSearch m_search;
    std::vector<QLatin1StringView> m_paneKeys; // of the articles in the search's order
    bool m_stepping = false; // the pane shown next is find's own step

    QPointer<TMemo> m_pane; // the pane the bar lies on
    int m_article = -1; // its place in the collection
    QList<qsizetype> m_matches; // where the query begins in it
    int m_current = -1;
    bool m_paneRemembered = false;
    PaneState m_paneBefore;
    QPointer<QWidget> m_focusBefore;
    QList<QMetaObject::Connection> m_paneConnections;
};
