"""Last touches on a finished picture, for a declaration's `finish`."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter


def through_binoculars(image):
    scale = image.width / 480
    eyepieces = Image.new("L", image.size)
    for x in (148, 332):
        ImageDraw.Draw(eyepieces).ellipse([side * scale for side in (x - 138, 2, x + 138, 272)], 255)
    soft = eyepieces.filter(ImageFilter.GaussianBlur(5 * scale))
    return ImageChops.multiply(image.convert("RGB"), soft.convert("RGB"))


def snowy_air(image):
    """Softens and veils a landscape, so that the flakes that the game lets fall before it stand out."""
    soft = image.convert("RGB").filter(ImageFilter.GaussianBlur(image.width / 1500))
    return Image.blend(soft, Image.new("RGB", image.size, "#566a96"), 0.33)


def contact_shadow(softness):
    """An even shadow, `softness` of the picture's width, around a cut-out that the game turns."""

    def finish(image):
        blurred = image.getchannel("A").filter(ImageFilter.GaussianBlur(softness * image.width))
        shadow = Image.new("RGBA", image.size)
        shadow.putalpha(blurred.point(lambda alpha: min(215, alpha * 1.3)))
        return Image.alpha_composite(shadow, image)

    return finish
