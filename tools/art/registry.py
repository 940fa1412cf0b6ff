"""The table of pictures by asset name, filled by the pictures_* modules."""

PICTURES = {}


def picture(name):
    def register(make):
        if name in PICTURES:
            raise ValueError("picture drawn twice: " + name)
        PICTURES[name] = make
        return make
    return register
