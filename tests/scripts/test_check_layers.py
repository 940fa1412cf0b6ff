"""The layer check against a small tree: each case is a file and the fault it must raise, or none."""
import importlib.util
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"
spec = importlib.util.spec_from_file_location("check_layers", SCRIPT)
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

# Headers the cases include; they include nothing themselves.
TARGETS = ["engine/Types.h", "platform/Console.h", "model/Board.h", "app/Window.h", "app/OnlyHere.h",
           "tests/support/Double.h"]

# (file, text, what its fault says, or None when it must pass)
CASES = [
    ("menu/Up.cpp", '#include "app/Window.h"\n', 'menu/ includes "app/Window.h" from app/'),
    ("game/Down.cpp", '#include "model/Board.h"\n#include "engine/Types.h"\n#include <vector>\n', None),
    ("model/Own.cpp", '#include "model/Board.h"\n#include <QObject>\n', None),
    ("engine/Qt.h", "#include <QObject>\n", "plain C++ includes Qt's <QObject>"),
    ("engine/QtPath.h", "#include <QtCore/qglobal.h>\n", "plain C++ includes Qt's <QtCore/qglobal.h>"),
    ("engine/QtLower.h", "#include <qglobal.h>\n", "plain C++ includes Qt's <qglobal.h>"),
    ("engine/Reach.cpp", '#include "platform/Console.h"\n', 'engine/ includes "platform/Console.h"'),
    ("game/Relative.cpp", '#include "../app/Window.h"\n', 'game/ includes "../app/Window.h" from app/'),
    ("game/Beside.cpp", '#include "Down.cpp"\n', None),
    ("menu/Bare.cpp", '#include "OnlyHere.h"\n', 'menu/ includes "OnlyHere.h" from app/'),
    ("game/Moc.h", 'Q_MOC_INCLUDE("menu/Up.cpp")\n', 'game/ includes "menu/Up.cpp" from menu/'),
    ("server/Host.cpp", '#include "platform/Console.h"\n', 'server/ includes "platform/Console.h"'),
    ("match/Double.cpp", '#include "tests/support/Double.h"\n', 'match/ includes "tests/support/Double.h"'),
    ("tests/app/tst_any.cpp", '#include "app/Window.h"\n#include "engine/Types.h"\n#include <QObject>\n', None),
    ("tools/shots/main.cpp", '#include "app/Window.h"\n', None),
    ("newfolder/Thing.cpp", '#include "engine/Types.h"\n', "newfolder/ has no layer"),
    ("build/app/Generated.cpp", '#include "app/Window.h"\n', None),
]


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        for path in TARGETS:
            self.write(path, "")
        for path, text, _ in CASES:
            self.write(path, text)
        # A build folder is not source.
        self.write("build/CMakeCache.txt", "")

    def tearDown(self):
        self.dir.cleanup()

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def test_each_file_raises_its_fault_and_no_other(self):
        faults = check_layers.check(self.root)
        for path, _, expected in CASES:
            with self.subTest(path=path):
                own = [fault for fault in faults if fault.startswith(path + ":")]
                if expected is None:
                    self.assertEqual(own, [])
                else:
                    self.assertEqual(len(own), 1, own)
                    self.assertIn(expected, own[0])
        self.assertEqual(len(faults), sum(1 for case in CASES if case[2] is not None), faults)

    def test_command_exits_1_with_one_line_per_fault_and_0_when_clean(self):
        run = subprocess.run([sys.executable, SCRIPT, self.root], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(len(run.stdout.splitlines()), sum(1 for case in CASES if case[2] is not None))

        for path, _, expected in CASES:
            if expected is not None:
                (self.root / path).unlink()
        run = subprocess.run([sys.executable, SCRIPT, self.root], capture_output=True, text=True)
        self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
