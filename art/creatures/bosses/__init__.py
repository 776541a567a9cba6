"""The bosses. Their skills land when the telegraphs of their skill systems are full."""
