"""The reading room as a whole: the title, the interlude and the true ending."""

from kit.camera import Camera
from kit.view import view
from props import storybook
from sets import reading_room as room

HOURS = {"night": room.NIGHT, "dawn": room.DAWN, "morning": room.MORNING}


@view(samples=24, vignette=0.45)
def title_room(hour="night", shut=False, closing=0):
    room.reading_room(storybook.shut() if shut else storybook.opened(closing=closing), HOURS[hour])
    eye = room.DESK + 0.37
    Camera((-0.1, -1.02, eye), (-0.1, 0.05, eye), lens=32, centre=(240, 108), fstop=11)


title_room.picture("scene/title_room0.jpg", shut=True)
title_room.picture("scene/title_room.jpg")
title_room.picture("scene/title_room2.jpg", hour="dawn", closing=50)
title_room.picture("scene/title_room4.jpg", hour="morning", shut=True)
title_room.hotspots(book=(180, 170, 170, 110))
