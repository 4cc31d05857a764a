// Lets a layer library build while it has no sources of its own yet.
