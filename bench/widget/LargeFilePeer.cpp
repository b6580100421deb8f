// The peer editor component's side of the large-file benchmark, run as a
// process of its own: it loads and lexes the file named by its argument as
// in the editing benchmark, or, without one, starts empty.
#include "PeerEditor.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PeerEditor::Load(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(), true);
    return 0;
}
