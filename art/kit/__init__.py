"""The art tool itself: asset registry, build pipeline, modelling kit and file writers. See art/README.md."""
