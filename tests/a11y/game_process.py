"""The game under test as a child process that never outlives the test."""
import contextlib
import subprocess


@contextlib.contextmanager
def running_game(path, env=None):
    game = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        yield game
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
