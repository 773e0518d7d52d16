"""The game under test as a child process that never outlives the test."""
import contextlib
import os
import shutil
import subprocess
import tempfile


@contextlib.contextmanager
def running_game(path, env=None):
    game = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        yield game
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


@contextlib.contextmanager
def running_game_without_help_handler(path):
    """The game where no program takes the help page, so F1 shows its box: the data folders the
    desktop's applications stand in are empty for it."""
    empty = tempfile.mkdtemp()
    try:
        with running_game(path, dict(os.environ, XDG_DATA_DIRS=empty, XDG_DATA_HOME=empty)) as game:
            yield game
    finally:
        shutil.rmtree(empty, ignore_errors=True)
