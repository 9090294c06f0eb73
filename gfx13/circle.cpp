// Filled in by the drawing and palette work.
