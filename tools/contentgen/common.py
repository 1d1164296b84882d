"""The shapes every template file is written in."""


def component(type_name, fields=None):
    stated = {"type": type_name}
    if fields:
        stated["fields"] = fields
    return stated


def template(inherit=None, components=()):
    stated = {}
    if inherit:
        stated["inherit"] = inherit
    if components:
        stated["components"] = list(components)
    return stated
