"""The lands, the map maker, the town and the props that stand in them. See art/PLACES.md."""
