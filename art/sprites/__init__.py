"""The flat art: interface theme, icons and effect sprites, all written as SVG."""
