"""Looks the declared models up without writing them, for tables and contact sheets."""

from kit import registry
from kit.model import Model


def models(pattern):
    """Pairs of name and Model, for the names that match any of the comma-separated patterns."""
    for asset in registry.discover():
        is_model = any(output.endswith(".glb") for output in asset.outputs)
        if is_model and any(asset.matches(alternative) for alternative in pattern.split(",")):
            for output, result in zip(asset.outputs, asset.make()):
                if isinstance(result, Model):
                    yield output.removeprefix("models/").removesuffix(".glb"), result


def print_table(pattern):
    for name, model in models(pattern):
        mesh = model.posed("idle" if "idle" in model.clips else None)
        low, high = mesh.bounds()
        radius = (high[0] - low[0] + high[2] - low[2]) / 4
        print(f"{name}  height {high[1]:.1f}  radius {radius:.1f}  triangles {mesh.triangle_count}")
        if joints := [node.name for node in model.nodes.values() if node.is_joint]:
            print("    joints:", *joints)
        for clip in model.clips.values():
            events = "".join(f"  {event}@{time:.2f}" for time, event in clip.events)
            print(f"    {clip.name} {clip.length:.2f} s{' loop' if clip.loop else ''}{events}")
