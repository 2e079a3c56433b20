"""One recipe for each effect. A layer reads (start in seconds, gain, what happens)."""

from effects import elements, elevator, handling, interface, locks, metalwork, story, woodwork

__all__ = ["elements", "elevator", "handling", "interface", "locks", "metalwork", "story", "woodwork"]
