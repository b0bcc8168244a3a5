// The floor for any program built on the toolkit: one empty window of the menu window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(690, 450);
    window.show();
    return app.exec();
}
