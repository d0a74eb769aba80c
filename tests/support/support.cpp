// Shared fixtures live in this folder.
