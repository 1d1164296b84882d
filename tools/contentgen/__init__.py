"""Pieces of the placeholder content that tools/generate_content.py writes, one module per subject."""
