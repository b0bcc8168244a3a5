// The floor for any program that shows text: the bare window with one label in Cyrillic, which
// brings in the font configuration, a face and its shaping.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(690, 450);
    QLabel label(QStringLiteral("Справочник"), &window);
    label.move(20, 20);
    window.show();
    return app.exec();
}
