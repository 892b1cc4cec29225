{
  "note": "A crown of sparks over the head; the lower levels of graphics show fewer of them.",
  "children": [
    { "name": "core", "scale": [0.3, 0.3, 0.3], "MeshRenderer": { "sharedMesh": "Sphere", "sharedMaterials": ["spark.mat"] } },
    { "name": "front", "position": [0, 0, 0.45], "scale": [0.14, 0.14, 0.14], "layer": "Particle_Mid",
      "MeshRenderer": { "sharedMesh": "Cube", "sharedMaterials": ["spark.mat"] } },
    { "name": "back", "position": [0, 0, -0.45], "scale": [0.14, 0.14, 0.14], "layer": "Particle_Mid",
      "MeshRenderer": { "sharedMesh": "Cube", "sharedMaterials": ["spark.mat"] } },
    { "name": "left", "position": [0.45, 0, 0], "scale": [0.14, 0.14, 0.14], "layer": "Particle_High",
      "MeshRenderer": { "sharedMesh": "Cube", "sharedMaterials": ["spark.mat"] } },
    { "name": "right", "position": [-0.45, 0, 0], "scale": [0.14, 0.14, 0.14], "layer": "Particle_High",
      "MeshRenderer": { "sharedMesh": "Cube", "sharedMaterials": ["spark.mat"] } }
  ]
}
