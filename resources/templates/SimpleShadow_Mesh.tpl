{
  "rotation": [90, 0, 0], "scale": 1.4,
  "MeshRenderer": { "sharedMesh": "Quad", "sharedMaterials": ["SimpleShadow.mat"] }
}
